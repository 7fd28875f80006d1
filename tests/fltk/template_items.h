// The controls of a binary dialog template (DLGTEMPLATE or DLGTEMPLATEEX),
// read independently of the window manager: rectangles in dialog units,
// styles and class ordinals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TemplateItem {
  std::uint32_t style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  int classOrdinal = 0;  // 0x80 button ... 0x85 combo box; 0 for a named class
};

struct TemplateDialog {
  int cx = 0, cy = 0;
  std::vector<TemplateItem> items;
};

// False for a template it cannot read to its end.
bool ReadTemplate(const unsigned char* data, std::size_t size, TemplateDialog* dialog);
