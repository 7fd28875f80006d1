// Dialogs from templates: the window, its controls, WM_SETFONT, WM_INITDIALOG
// and the first focus.
#include "dialog/dialog_font.h"
#include "dialog/dialog_manager.h"
#include "dialog/dialog_template.h"
#include "resources/resource_file.h"
#include "window/window_create.h"

#include <cstdint>

namespace tarnik::posix_user {

namespace {

// A template without a class name means the standard dialog class. A name is accepted only if it
// maps to the Dialog kind, and an ordinal never is.
bool IsDialogClass(const TemplateName& name) {
  if (!name.present) return true;
  PosixWindowKind kind;
  return !name.isOrdinal && KindOfClassName(name.text, &kind) && kind == PosixWindowKind::Dialog;
}

// An item must name its class, by ordinal or by text. The dialog class itself is refused, so a
// template cannot nest a dialog as a control.
bool KindOfItem(const DialogItemTemplate& item, PosixWindowKind* kind) {
  if (!item.className.present) return false;
  if (item.className.isOrdinal) return KindOfClassOrdinal(item.className.ordinal, kind);
  return KindOfClassName(item.className.text, kind) && *kind != PosixWindowKind::Dialog;
}

// Four horizontal units make one average character width and eight vertical units one character
// height. With units of 6 x 13, a 50 x 14 item becomes 75 x 23 pixels (22.75 rounded up). The size
// is rounded apart from the position, so equal items come out equally large wherever they stand.
RECT DialogUnitsToPixels(short x, short y, short cx, short cy, SIZE units) {
  const int left = MulDivRounded(x, units.cx, 4);
  const int top = MulDivRounded(y, units.cy, 8);
  return {left, top, left + MulDivRounded(cx, units.cx, 4), top + MulDivRounded(cy, units.cy, 8)};
}

// A child dialog keeps its template position, relative to its parent. For the others DS_CENTER
// wins over the template position, DS_ABSALIGN takes that position as screen coordinates, and
// without either it counts from the client area of the parent, if there is one.
RECT PlaceDialog(const DialogTemplateData& t, SIZE units, HWND parent) {
  RECT rect = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy, units);
  if (t.style & WS_CHILD) return rect;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  POINT origin = {rect.left, rect.top};
  if (t.style & DS_CENTER) {
    origin = {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
  } else if (parent && !(t.style & DS_ABSALIGN)) {
    POINT ownerOrigin = {0, 0};
    ClientToScreen(parent, &ownerOrigin);
    origin.x += ownerOrigin.x;
    origin.y += ownerOrigin.y;
  }
  return {origin.x, origin.y, origin.x + width, origin.y + height};
}

// The title of an icon static names an icon resource and is not text to show, so the text is
// cleared before the icon is loaded. STM_SETICON then also fits the control to the icon.
void SetUpControl(const WindowPtr& control, const DialogItemTemplate& item, HINSTANCE instance) {
  if (control->kind == PosixWindowKind::Static && (control->style & SS_TYPEMASK) == SS_ICON) {
    control->text.clear();
    const HICON icon = item.title.isOrdinal ? LoadIconA(instance, MAKEINTRESOURCEA(item.title.ordinal))
                                            : LoadIconA(instance, item.title.text.c_str());
    if (icon) SendMessageA(control->handle, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  }
}

}  // namespace

int MulDivRounded(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // The product is formed in 64 bits, since two int factors can exceed the int range before the
  // division brings the value down again.
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  // Integer division cuts toward zero, so half the denominator is added to the magnitude and the
  // sign put back afterwards. For -7 * 6 / 4 that is (42 + 2) / 4 = 11, returned as -11, the
  // mirror image of +7.
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t quotient = magnitude / (denominator < 0 ? -denominator : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

// The template is checked completely before any window exists, so a refused one leaves nothing to
// clean up. From then on messages run the caller's procedure, which may destroy the dialog at any
// point; hence the repeated IsWindow tests and the null result.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                              DLGPROC dlgProc, LPARAM initParam) {
  DialogTemplateData t;
  if (!ParseDialogTemplate(dialogTemplate, size, &t) || !IsDialogClass(t.className)) {
    SetLastErrorValue(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<PosixWindowKind> kinds(t.items.size());
  for (std::size_t i = 0; i < t.items.size(); ++i)
    if (!KindOfItem(t.items[i], &kinds[i])) {
      SetLastErrorValue(ERROR_INVALID_PARAMETER);
      return nullptr;  // a class this platform lacks: the dialog fails as on Windows
    }
  if (parent && !LookupOwnWindow(parent)) return nullptr;
  // A dialog that is not a child is attached to a top-level window, so a control passed as parent
  // is replaced by its root. PlaceDialog below then measures from that root's client area.
  if (!(t.style & WS_CHILD)) parent = RootOf(parent);

  const HFONT font = t.hasFont ? TemplateFont(t.faceName, t.pointSize, t.weight, t.italic) : nullptr;
  const SIZE units = font ? BaseUnitsOf(font) : SystemBaseUnits();

  WindowParams params;
  params.kind = PosixWindowKind::Dialog;
  params.instance = instance;
  // Visibility is held back until WM_INITDIALOG has run, so the user does not see the dialog while
  // it is being filled. The end of this function shows it.
  params.style = t.style & ~WS_VISIBLE;
  params.exStyle = t.exStyle;
  params.parent = parent;
  params.text = t.title;
  params.rect = PlaceDialog(t, units, parent);
  const WindowPtr dialog = CreateWindowObject(params);
  const HWND hwnd = dialog->handle;
  // The dialog state is complete before WM_SETFONT, the first message sent from here. The
  // procedure may already call MapDialogRect then, which needs the base units.
  dialog->dialog->proc = dlgProc;
  dialog->dialog->font = font;
  dialog->dialog->baseUnits = units;
  dialog->dialog->language = tarnik::resource::LanguageOfResourceData(dialogTemplate);
  NotifyChange(hwnd, PosixWindowChange::Created);

  if (font) SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);

  bool haveDefault = false;
  for (std::size_t i = 0; i < t.items.size() && IsWindow(hwnd); ++i) {
    const DialogItemTemplate& item = t.items[i];
    WindowParams control;
    control.kind = kinds[i];
    control.instance = instance;
    // Whatever the template says, a control is a child window and not a popup.
    control.style = (item.style | WS_CHILD) & ~WS_POPUP;
    if (kinds[i] == PosixWindowKind::ComboBox || kinds[i] == PosixWindowKind::ComboBoxEx)
      control.style &= ~(WS_VSCROLL | WS_HSCROLL);  // they belong to the list
    control.exStyle = item.exStyle;
    // Extended templates have 32-bit ids, sign-extended here so that 0xFFFFFFFF becomes -1. Plain
    // templates have 16-bit ids, where 0xFFFF stays 65535.
    control.id = t.extended ? static_cast<LONG_PTR>(static_cast<std::int32_t>(item.id))
                            : static_cast<LONG_PTR>(item.id & 0xFFFF);
    control.parent = hwnd;
    // An ordinal title is a resource number, so the control starts with empty text and
    // SetUpControl uses the number.
    control.text = item.title.isOrdinal ? std::string() : item.title.text;
    control.rect = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units);
    // For combo boxes that drop down, the template height includes the open list. The control
    // itself gets one character height plus 8 pixels, such as 21 for a height of 13. A CBS_SIMPLE
    // box shows its list permanently and keeps the full height.
    if ((kinds[i] == PosixWindowKind::ComboBox || kinds[i] == PosixWindowKind::ComboBoxEx) &&
        (control.style & 0x3) != CBS_SIMPLE)
      control.rect.bottom = control.rect.top + units.cy + 8;  // the closed height
    const WindowPtr created = CreateWindowObject(control);
    SetUpControl(created, item, instance);
    // The first default push button in template order supplies the default id; later ones do not
    // replace it.
    if (kinds[i] == PosixWindowKind::Button && (created->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
        !haveDefault) {
      dialog->dialog->defaultId = static_cast<int>(created->id);
      haveDefault = true;
    }
    if (font) SendMessageA(created->handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    NotifyChange(created->handle, PosixWindowChange::Created);
  }
  if (!IsWindow(hwnd)) return nullptr;

  // The first tab stop is offered to the procedure in wParam of WM_INITDIALOG.
  HWND focus = GetNextDlgTabItem(hwnd, nullptr, FALSE);
  const LRESULT setFocus = SendMessageA(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam);
  if (!IsWindow(hwnd)) return nullptr;
  // A zero result means that the procedure has placed the focus itself. A DS_CONTROL dialog
  // created hidden does not take the focus either, since it is usually a page inside another
  // dialog.
  if (setFocus && (!(t.style & DS_CONTROL) || (t.style & WS_VISIBLE))) {
    // The procedure may have changed the tab order.
    focus = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    if (!focus) focus = GetNextDlgGroupItem(hwnd, nullptr, FALSE);
    if (focus) DialogSetFocus(hwnd, focus);
  }
  // The live style is tested as well, so a dialog that its procedure has already shown is not
  // shown a second time.
  if ((t.style & WS_VISIBLE) && IsWindow(hwnd) && !(dialog->style & WS_VISIBLE))
    ShowWindow(hwnd, SW_SHOWNORMAL);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace tarnik::posix_user

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent,
                                DLGPROC dlgProc, LPARAM initParam) {
  return tarnik::posix_user::CreateDialogFromTemplate(instance, dialogTemplate, SIZE_MAX, parent, dlgProc,
                                                      initParam);
}

HWND PosixCreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, std::size_t size,
                                    HWND parent, DLGPROC dlgProc, LPARAM initParam) {
  return tarnik::posix_user::CreateDialogFromTemplate(instance, dialogTemplate, size, parent, dlgProc,
                                                      initParam);
}
