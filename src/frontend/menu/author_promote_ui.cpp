/*
 * Shows the buttons of the channels that have a usable web address, closes the gaps left by the
 * others and shows a text when none is left. HasLinks and Start both filter through LinkOf, so the
 * main menu's links button and this window agree on which channels count.
 */
#include "frontend/menu/author_promote_ui.h"

#include "engine/app/app_info.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/web/services_config.h"
#include "foundation/ui/widgets/escape_layer.h"

namespace rift {

void AuthorPromoteUI::Register(Type<AuthorPromoteUI>& type) {
  type.Field("kuaishouButton", &AuthorPromoteUI::kuaishouButton)
      .Field("bilibiliButton", &AuthorPromoteUI::bilibiliButton)
      .Field("tiktokButton", &AuthorPromoteUI::tiktokButton)
      .Field("QQChannelButton", &AuthorPromoteUI::QQChannelButton)
      .Field("emptyText", &AuthorPromoteUI::emptyText)
      .Field("buttonStep", &AuthorPromoteUI::buttonStep)
      .Event("Exit", &AuthorPromoteUI::Exit);
}
RIFT_REGISTER(AuthorPromoteUI, Component);

namespace {

// A missing name and an address that is not a web link both come back as an empty string, so
// callers have one case to test.
std::string LinkOf(const std::map<std::string, std::string>& links, const char* name) {
  auto it = links.find(name);
  return it == links.end() || !AppInfo::IsWebLink(it->second) ? std::string() : it->second;
}

}  // namespace

bool AuthorPromoteUI::HasLinks(const std::map<std::string, std::string>& links) {
  for (const char* name : {kKuaishou, kBilibili, kTiktok, kQQChannel})
    if (!LinkOf(links, name).empty()) return true;
  return false;
}

void AuthorPromoteUI::Start() {
  const auto& links = ServicesConfig::Current().links;
  struct Entry {
    ButtonCtrler* button;
    const char* name;
    const char* label;
  };
  const Entry entries[] = {{kuaishouButton.get(), kKuaishou, "前往快手"},
                           {bilibiliButton.get(), kBilibili, "前往bilibili"},
                           {tiktokButton.get(), kTiktok, "前往抖音"},
                           {QQChannelButton.get(), kQQChannel, "前往QQ频道"}};
  RectTransform* first = nullptr;
  int shown = 0;
  for (const Entry& entry : entries) {
    if (!entry.button) continue;
    const std::string url = LinkOf(links, entry.name);
    RectTransform* rect = entry.button->rectTransform();
    // The first button present sets the top position even if it is hidden itself. With a step of
    // 100, a top at 0 and the first channel hidden, the second button moves to 0 and the third to
    // -100.
    if (!first) first = rect;
    if (url.empty()) {
      entry.button->object().SetActive(false);
      continue;
    }
    entry.button->SetButton(std::string(entry.label));
    // The address is captured by copy, because `url` ends with this pass of the loop.
    entry.button->SetAction([url] { AppInfo::OpenURL(url); });
    if (rect && first) rect->anchoredPosition.y = first->anchoredPosition.y - buttonStep * shown;
    ++shown;
  }
  if (emptyText) emptyText->object().SetActive(shown == 0);
}

void AuthorPromoteUI::Exit() {
  // The escape layer is released first, while the object it is given is still valid.
  EscapeLayer::Release(object());
  Runtime::Get().Destroy(&object());
}

}  // namespace rift
