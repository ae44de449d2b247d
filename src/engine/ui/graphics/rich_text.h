// The rich-text tags of the game's texts and their conversion to Pango markup.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <size=N> (canvas units), <b>, <i>, <s> (struck through),
// each closed by its </tag>. Anything else is text: a stray '<' shows as itself, an unknown tag shows literally,
// unclosed tags end with the text and stray closers are dropped.
#pragma once
#include <string>
#include <string_view>

namespace rift {

namespace RichText {
// Pango markup for `text`; sizes are multiplied by `pixelScale` (screen pixels per canvas unit).
// With `parseTags` false every character is text.
std::string ToPangoMarkup(std::string_view text, float pixelScale = 1.0f, bool parseTags = true);
// The text a player reads: the tags removed.
std::string StripTags(std::string_view text);
// Escapes &, < and > for Pango markup.
std::string Escape(std::string_view text);
}  // namespace RichText

}  // namespace rift
