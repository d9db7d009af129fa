/*
 * Builds the dialog's controls from the tables of places and kinds, and passes calls both ways
 * between them and the controller. Events come in through Pressed, Opened, Chose and Enter, which
 * fetch the text or row they need from the parts; the controller answers through the View methods,
 * which forward to the parts. Build has to come first, since the other calls reach parts it makes.
 */
#include "controls/FolderDialogWindow.h"

#include <cstddef>
#include <iterator>

namespace ostrel::folder_dialog {
namespace {

struct KindOfPart {
  Part part;
  Kind kind;
  const char* text;
};
// In the order of the parts.
constexpr KindOfPart kKinds[] = {
    {Part::kPathLabel, Kind::kLabel, kPathLabel},
    {Part::kPathEdit, Kind::kPathBox, ""},
    {Part::kDirListLabel, Kind::kLabel, kDirListLabel},
    {Part::kDirList, Kind::kFolderList, ""},
    {Part::kFileListLabel, Kind::kLabel, kFileListLabel},
    {Part::kFileList, Kind::kFileList, ""},
    {Part::kDriveLabel, Kind::kLabel, kDriveLabel},
    {Part::kDriveBox, Kind::kDriveBox, ""},
    {Part::kNetworkButton, Kind::kButton, kNetworkButton},
    {Part::kOk, Kind::kOkButton, ""},
    {Part::kCancel, Kind::kCancelButton, ""},
};

// Checked at compile time: a row out of order would give a part another's kind and text, and a
// missing one would let Build read past the table.
constexpr bool KindsFollowTheParts() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<std::size_t>(kKinds[i].part) != i) return false;
  }
  return std::size(kKinds) == std::size(kPlaces);
}
static_assert(KindsFollowTheParts(), "the kinds are looked up by the parts' numbers");

}  // namespace

void Parts::ReadingFolder() {}

void Parts::SortAsShown(std::vector<std::string>&) const {}

// In tab order, each control right after the label that names it, as the system's own accessibility reads a label.
void Window::Build() {
  // The label still waiting for its control; empty when the last part made was not a label.
  std::optional<Part> label;
  for (const Place& place : kPlaces) {
    if (place.part == Part::kNetworkButton && !parts_.OffersNetwork()) continue;
    const KindOfPart& kind = kKinds[static_cast<std::size_t>(place.part)];
    PartSpec spec{place.part, kind.kind, place, kind.text, {}, {}};
    if (kind.kind == Kind::kLabel) {
      label = place.part;
    } else if (label) {
      // "D&rives:" names the drive box "Drives:". The reset then keeps the network button or OK,
      // which follow it, from taking the same label.
      spec.label = label;
      spec.name = LabelName(kKinds[static_cast<std::size_t>(*label)].text);
      label.reset();
    }
    parts_.Make(spec);
  }
  // Last, because filling calls back into the path box, the lists and the drive box, which must
  // exist by then.
  controller_.Fill();
}

void Window::Pressed(Part part) {
  switch (part) {
    case Part::kOk: controller_.Ok(parts_.Text(Part::kPathEdit)); break;
    case Part::kCancel: parts_.Close(false); break;
    case Part::kNetworkButton:
      parts_.ShowNetworkConnections();
      controller_.RefillDrives();
      break;
    default: break;
  }
}

void Window::Opened(Part part) {
  if (part == Part::kDirList) controller_.OpenDirRow(parts_.Current(Part::kDirList));
}

void Window::Chose(Part part, int index) {
  if (part == Part::kDriveBox) controller_.ChooseDrive(index);
}

void Window::Enter(Part focused) {
  // Row and text are both read, whatever has the focus; the controller uses just one. A row of -1
  // opens nothing.
  controller_.Enter(focused, parts_.Current(Part::kDirList), parts_.Text(Part::kPathEdit));
}

void Window::ShowPath(const std::string& folder) {
  // Text first, so that the selection covers the new path.
  parts_.SetText(Part::kPathEdit, folder);
  parts_.SelectText(Part::kPathEdit);
}

void Window::FillDirList(const std::vector<DirItem>& rows, int shownAt) {
  parts_.FillFolders(Part::kDirList, rows, shownAt);
}

void Window::FillFileList(const std::vector<std::string>& rows) { parts_.FillRows(Part::kFileList, rows); }

void Window::FillDrives(const std::vector<std::string>& drives) { parts_.FillRows(Part::kDriveBox, drives); }

void Window::SelectDrive(int index) { parts_.Select(Part::kDriveBox, index); }

void Window::FocusPath() {
  parts_.Focus(Part::kPathEdit);
  parts_.SelectText(Part::kPathEdit);
}

bool Window::Confirm(const std::string& question) { return parts_.Confirm(question); }

void Window::End() { parts_.Close(true); }

void Window::ReadingFolder() { parts_.ReadingFolder(); }

void Window::SortAsShown(std::vector<std::string>& names) const { parts_.SortAsShown(names); }

}  // namespace ostrel::folder_dialog
