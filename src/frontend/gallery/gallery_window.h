// What the three collection screens share: they slide in from the left when they open and slide out before they
// remove themselves; Escape (their EscapeLayer) closes them; their grids hold one role
// frame per catalogue entry, five to a row, and a marker shows the chosen frame. Arrow keys (or WASD) move the
// choice through the grid shown, and the grid scrolls to keep it in view.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/scene/template.h"
#include "engine/core/type.h"
#include "foundation/roles/base_role_data.h"

namespace rift {

class RectTransform;
class RoleFrameUI;
class ScrollRect;

class GalleryWindow : public Component {
 public:
  static void Register(Type<GalleryWindow>& type);
  void Awake() override;
  void Update() override;

  // Slides the screen out to local x -2000 in 0.5 s and removes it 0.5 s later.
  void Exit();
  // The slide only.
  void ExitAnimation();
  void Destroy();
  bool isExiting() const { return exiting_; }

  // One frame per entry under `grid`, named after the template with its place, at ((i mod 5) * 120, -(i div 5) *
  // 120); its button hands the entry's role data to `select`. The grid is made tall enough for its rows.
  std::vector<RoleFrameUI*> CreatFrames(const std::vector<Object*>& entries, const std::shared_ptr<Template>& frame,
                                        RectTransform* grid, std::function<void(BaseRoleData*)> select);
  // Dim empty tiles after the last frame, up to the end of the rows the scroll view shows, so a short roster
  // still reads as a collection to fill; they take no clicks and are no frames of the grid.
  void PadWithEmptyTiles(const std::shared_ptr<Template>& frame, RectTransform* grid, int count);
  // Puts the marker on the frame that shows `data` in the grid shown and scrolls it into view.
  void MarkFrame(const BaseRoleData* data);
  // The role chosen last, whichever grid shows it.
  const BaseRoleData* marked() const { return marked_.get(); }

  static constexpr int everyRowObjNum = 5;
  static constexpr float kCell = 120;
  static constexpr float kSlideX = -2000;
  static constexpr float kSlideSeconds = 0.5f;

  Ref<ScrollRect> scrollRect;  // the scroll view of the grids; the grid shown becomes its content
  Ref<RectTransform> selectMark;

 protected:
  // The frames of the grid shown now, in their order; the arrow keys walk them.
  virtual const std::vector<RoleFrameUI*>& ShownFrames() const = 0;
  // Whether the keys are this screen's: it is not closing and no window lies over it.
  bool TakesKeys() const;
  // Shows `grid` in the scroll view, from its top.
  void ScrollTo(RectTransform* grid);

 private:
  void Step(int delta);
  void KeepInView(const RectTransform& frame);

  Ref<BaseRoleData> marked_;
  bool exiting_ = false;
  float restX_ = 0;
  Tween slide_;
};

}  // namespace rift
