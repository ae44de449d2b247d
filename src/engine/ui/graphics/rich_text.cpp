/*
 * Turns the tags of a text into Pango markup, or drops them. ToPangoMarkup and StripTags both walk
 * the text with ParseTag, so they agree on what counts as a tag; what it refuses goes out as text,
 * one character at a time. ToPangoMarkup keeps a stack of open tags, so its output nests properly
 * whatever order the closers come in.
 */
#include "engine/ui/graphics/rich_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/field_traits.h"

namespace rift {
namespace {

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};
constexpr NamedColor kNamedColors[] = {
    {"red", "#FF0000"},   {"green", "#008000"},  {"blue", "#0000FF"},   {"yellow", "#FFFF00"}, {"white", "#FFFFFF"},
    {"black", "#000000"}, {"orange", "#FFA500"}, {"purple", "#800080"}, {"cyan", "#00FFFF"},   {"magenta", "#FF00FF"},
    {"grey", "#808080"},  {"gray", "#808080"},   {"lime", "#00FF00"},   {"brown", "#A52A2A"},
};

enum class TagKind { Color, Size, Bold, Italic, Strike };

struct Tag {
  TagKind kind;
  bool closing = false;
  std::string open;  // the Pango opening tag
};

// Writes a complete opening span to `out`, or leaves it alone and returns false. The value may
// stand in quotes.
bool ParseColor(std::string_view value, std::string& out) {
  if (!value.empty() && (value.front() == '"' || value.front() == '\'') && value.size() >= 2)
    value = value.substr(1, value.size() - 2);
  std::string hex(value);
  for (auto& named : kNamedColors)
    if (value == named.name) hex = named.hex;
  glm::vec4 c;
  if (!ParseHexColor(hex, c)) return false;
  out = fmt::format("<span foreground=\"#{:02X}{:02X}{:02X}\"", static_cast<int>(std::lround(c.r * 255)),
                    static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  // Alpha 0.5 becomes 32768. The floor of 1 is there because Pango refuses an fgalpha of 0.
  if (c.a < 1.0f) out += fmt::format(" fgalpha=\"{}\"", std::max(1, static_cast<int>(std::lround(c.a * 65535))));
  out += ">";
  return true;
}

// Reads the tag at the start of `s` (which begins with '<'); false when it is no tag of ours.
bool ParseTag(std::string_view s, float pixelScale, Tag& tag, size_t& length) {
  size_t end = s.find('>');
  if (end == std::string_view::npos) return false;
  std::string_view body = s.substr(1, end - 1);
  // Set before the tag is judged, so it means something only when the result is true.
  length = end + 1;
  tag.closing = !body.empty() && body.front() == '/';
  if (tag.closing) body.remove_prefix(1);
  std::string_view name = body, value;
  if (size_t eq = body.find('='); eq != std::string_view::npos) name = body.substr(0, eq), value = body.substr(eq + 1);
  // A closer takes no value: </size=3> stays text.
  if (tag.closing && !value.empty()) return false;
  if (name == "b" && value.empty()) {
    tag.kind = TagKind::Bold, tag.open = "<b>";
  } else if (name == "i" && value.empty()) {
    tag.kind = TagKind::Italic, tag.open = "<i>";
  } else if (name == "s" && value.empty()) {
    tag.kind = TagKind::Strike, tag.open = "<s>";
  } else if (name == "color") {
    tag.kind = TagKind::Color;
    // A closer leaves `open` empty, since only its kind is used.
    if (!tag.closing && !ParseColor(value, tag.open)) return false;
  } else if (name == "size") {
    tag.kind = TagKind::Size;
    if (!tag.closing) {
      float size = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The whole value has to be a number above 0; "12px" is refused and the tag shows literally.
      // A size of 20 at a pixel scale of 1.5 is written as 30720.
      if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return false;
      // Pango sizes are 1024ths of a point; the layouts run at 72 dots an inch, so a point is a pixel.
      tag.open = fmt::format("<span size=\"{}\">", std::max(1L, std::lround(size * pixelScale * 1024)));
    }
  } else {
    return false;
  }
  return true;
}

// Colour and size both open a span, so they share the default closer.
const char* CloserOf(TagKind kind) {
  switch (kind) {
    case TagKind::Bold:
      return "</b>";
    case TagKind::Italic:
      return "</i>";
    case TagKind::Strike:
      return "</s>";
    default:
      return "</span>";
  }
}

// Works on single bytes: in UTF-8 the bytes of longer characters are all above 0x7F and never
// match these cases.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    default:
      out += c;
  }
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendEscaped(out, c);
  return out;
}

std::string RichText::ToPangoMarkup(std::string_view text, float pixelScale, bool parseTags) {
  if (!parseTags) return Escape(text);
  std::string out;
  out.reserve(text.size() + 16);
  // Innermost tag last. Each keeps its opening markup, so that it can be written again when an
  // outer tag closes first.
  std::vector<Tag> open;
  for (size_t i = 0; i < text.size();) {
    Tag tag;
    size_t length = 0;
    if (text[i] != '<' || !ParseTag(text.substr(i), pixelScale, tag, length)) {
      AppendEscaped(out, text[i++]);
      continue;
    }
    i += length;
    if (!tag.closing) {
      out += tag.open;
      open.push_back(std::move(tag));
      continue;
    }
    // A closer ends the innermost open tag of its kind; tags opened inside it are closed and reopened, so that
    // loosely nested tags still make well-formed markup.
    int match = -1;
    for (int k = static_cast<int>(open.size()) - 1; k >= 0; --k)
      if (open[k].kind == tag.kind) {
        match = k;
        break;
      }
    if (match < 0) continue;
    // <b>x<i>y</b>z</i> comes out as <b>x<i>y</i></b><i>z</i>: the italic is closed with the bold
    // and opened again after it.
    for (int k = static_cast<int>(open.size()) - 1; k >= match; --k) out += CloserOf(open[k].kind);
    open.erase(open.begin() + match);
    for (size_t k = match; k < open.size(); ++k) out += open[k].open;
  }
  // Innermost first, as the markup has to nest.
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += CloserOf(it->kind);
  return out;
}

std::string RichText::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Tag tag;
    size_t length = 0;
    // The scale only affects the markup written, not whether a tag is accepted, so any value does
    // here.
    if (text[i] == '<' && ParseTag(text.substr(i), 1.0f, tag, length)) {
      i += length;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace rift
