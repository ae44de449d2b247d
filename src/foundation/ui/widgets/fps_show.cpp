#include "foundation/ui/widgets/fps_show.h"

#include <cfenv>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/ui/graphics/text.h"
#include "engine/core/type.h"
#include "foundation/global_data.h"

namespace rift {

void FpsShow::Register(Type<FpsShow>& type) { type.Field("label", &FpsShow::label); }
RIFT_REGISTER(FpsShow, Component);

void FpsShow::Awake() {
  if (!label) label = object().GetComponent<Text>();
}

void FpsShow::Update() { deltaTime += (Runtime::Get().time.unscaledDeltaTime - deltaTime) * kSmoothing; }

void FpsShow::LateUpdate() {
  if (Text* text = label.get()) text->text = Format(deltaTime);
}

std::string FpsShow::Format(float dt) {
  if (dt <= 0) return "FPS: 0";
  // The rate to four decimals first, so that a frame time meant as 59.5 a second is not read as 59.4999;
  // nearbyint then rounds half to even in the default rounding mode.
  double rate = std::round(1.0 / dt * 1e4) / 1e4;
  return fmt::format("FPS: {}", static_cast<long>(std::nearbyint(rate)));
}

void FpsShow::SetVisible(bool isEnable) {
  GlobalData* data = GlobalData::I();
  bool setting = data && data->config->isDisplayFPS;
  if (Text* text = label.get()) text->object().SetActive(isEnable && setting);
}

}  // namespace rift
