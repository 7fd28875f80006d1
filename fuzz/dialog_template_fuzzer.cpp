// The binary dialog template parser alone, on a template of known size: it
// reads nothing beyond the input (the sanitizer checks), makes no more items
// than the bytes can hold, hands out UTF-8 text, and takes a template it
// accepts the same way when more bytes follow it.
#include "dialog/dialog_template.h"
#include "text/codepage_utf.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tarnik::posix_user::DialogItemTemplate;
using tarnik::posix_user::DialogTemplateData;
using tarnik::posix_user::ParseDialogTemplate;
using tarnik::posix_user::TemplateName;

// The shortest item: style, extended style, the four coordinates, a WORD id,
// empty class and title, no creation data.
constexpr std::size_t kShortestItem = 4 + 4 + 4 * 2 + 2 + 2 + 2 + 2;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// Read by the other decoder of the subset, which would mark what is not.
bool IsUtf8(const std::string& text) { return tarnik::codepage::DecodeUtf8(text).valid; }

bool SameName(const TemplateName& a, const TemplateName& b) {
  return a.present == b.present && a.isOrdinal == b.isOrdinal && a.ordinal == b.ordinal && a.text == b.text;
}

bool SameItem(const DialogItemTemplate& a, const DialogItemTemplate& b) {
  return a.helpId == b.helpId && a.style == b.style && a.exStyle == b.exStyle && a.x == b.x && a.y == b.y &&
         a.cx == b.cx && a.cy == b.cy && a.id == b.id && SameName(a.className, b.className) &&
         SameName(a.title, b.title) && a.creationData == b.creationData;
}

bool SameTemplate(const DialogTemplateData& a, const DialogTemplateData& b) {
  if (a.extended != b.extended || a.helpId != b.helpId || a.style != b.style || a.exStyle != b.exStyle ||
      a.x != b.x || a.y != b.y || a.cx != b.cx || a.cy != b.cy || !SameName(a.menu, b.menu) ||
      !SameName(a.className, b.className) || a.title != b.title || a.hasFont != b.hasFont ||
      a.pointSize != b.pointSize || a.weight != b.weight || a.italic != b.italic || a.charset != b.charset ||
      a.faceName != b.faceName || a.items.size() != b.items.size())
    return false;
  for (std::size_t i = 0; i < a.items.size(); ++i)
    if (!SameItem(a.items[i], b.items[i])) return false;
  return true;
}

void CheckParsed(const DialogTemplateData& parsed, std::size_t size) {
  Require(parsed.items.size() * kShortestItem <= size, "more items than the template has room for");
  Require(IsUtf8(parsed.title) && IsUtf8(parsed.faceName) && IsUtf8(parsed.menu.text) &&
              IsUtf8(parsed.className.text),
          "the template's text is not UTF-8");
  std::size_t creationBytes = 0;
  for (const DialogItemTemplate& item : parsed.items) {
    Require(IsUtf8(item.className.text) && IsUtf8(item.title.text), "an item's text is not UTF-8");
    creationBytes += item.creationData.size();
  }
  Require(creationBytes <= size, "more creation data than the template has");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DialogTemplateData parsed;
  if (!ParseDialogTemplate(data, size, &parsed)) return 0;
  CheckParsed(parsed, size);

  // A resource's template may be followed by padding and other resources.
  std::vector<std::uint8_t> followed(data, data + size);
  followed.resize(size + 8, 0xFF);
  DialogTemplateData again;
  Require(ParseDialogTemplate(followed.data(), followed.size(), &again) && SameTemplate(parsed, again),
          "bytes after the template changed what it reads as");
  return 0;
}
