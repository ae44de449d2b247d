// The training ground's map choice: one column per arena of the catalogue, each with its picture, its name and a
// button that rebuilds the training fight there. More than four columns scroll sideways.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class DragCtrler;
class Image;
class MapSelectCtrler;
class Template;
class Text;

class MapSelectColumn : public Component {
 public:
  static void Register(Type<MapSelectColumn>& type);

  // The height every picture is shown at.
  static constexpr float kPictureHeight = 500;

  Ref<MapSelectCtrler> owner;
  std::string Name;
  std::string id;
  Ref<Text> mainText;
  Ref<Image> showImage;
  Ref<ButtonCtrler> button;

  void SetMap(const std::string& mapId);
  void Render();
  // Rebuilds the training fight on this column's arena and closes the panel.
  void ConfirmMap();

  void Awake() override;
  void Start() override;
};

class MapSelectCtrler : public Component {
 public:
  static void Register(Type<MapSelectCtrler>& type);

  // Room between columns, where the first one stands, and how many fit without scrolling.
  static constexpr float kColumnSpacing = 400;
  static constexpr float kFirstColumnX = -700;
  static constexpr int kColumnsInView = 4;

  std::shared_ptr<Template> mapSelectObj;
  Ref<ButtonCtrler> destroyButton;
  std::vector<Ref<MapSelectColumn>> columns;
  Ref<DragCtrler> columnDrag;

  MapSelectColumn* CreatMapSelectColumn(const std::string& mapId);
  void Close();

  void Awake() override;
  // The close button's own set-up comes after this panel's Awake, so it is wired here.
  void Start() override;
};

}  // namespace rift
