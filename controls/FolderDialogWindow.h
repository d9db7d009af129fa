#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/FolderDialog.h"
#include "controls/FolderDialogController.h"

namespace ostrel::folder_dialog {

// The native kinds of part the dialog is built from.
enum class Kind {
  kLabel,
  kPathBox,
  kFolderList,  // each folder indented by its depth, with an open or closed folder's icon
  kFileList,    // greyed: for looking, not for choosing
  kDriveBox,
  kButton,
  kOkButton,     // the default button, in the system's own caption
  kCancelButton  // in the system's own caption
};

// A part as the back-end is to make it: what it is, where it stands at 96 pixels per inch, its own text (a label's
// or a button's) and, for a control after a label, the label that names it to a screen reader.
struct PartSpec {
  Part part;
  Kind kind;
  Place place;
  std::string text;
  std::optional<Part> label;
  std::string name;  // the label's name, without its "&"
};

// What a back-end gives the dialog: native parts it makes and reaches by part.
class Parts {
 public:
  virtual ~Parts() = default;
  // Where the system offers network connections the dialog has a button for them.
  virtual bool OffersNetwork() const = 0;
  // Called in tab order.
  virtual void Make(const PartSpec& spec) = 0;
  virtual void SetText(Part part, const std::string& text) = 0;
  virtual std::string Text(Part part) const = 0;
  virtual void SelectText(Part part) = 0;
  virtual void Focus(Part part) = 0;
  // The folder list's rows; the row at shownAt selected (-1: none).
  virtual void FillFolders(Part part, const std::vector<DirItem>& rows, int shownAt) = 0;
  virtual void FillRows(Part part, const std::vector<std::string>& rows) = 0;
  // -1 for none.
  virtual void Select(Part part, int index) = 0;
  // The row selected, -1 for none.
  virtual int Current(Part part) const = 0;
  virtual void ShowNetworkConnections() = 0;
  // Asks the user; true on Yes.
  virtual bool Confirm(const std::string& question) = 0;
  virtual void Close(bool ok) = 0;
  // See View.
  virtual void ReadingFolder();
  virtual void SortAsShown(std::vector<std::string>& names) const;
};

// The folder dialog built from a back-end's parts: which parts, where, with which texts and names, in which order,
// and what each event does; its behaviour is the controller's.
class Window : private View {
 public:
  explicit Window(Parts& parts) : parts_(parts) {}

  // Makes the parts and shows the process's current folder in them.
  void Build();
  // The dialog shows.
  void Shown() { controller_.Shown(); }
  // A button pressed.
  void Pressed(Part part);
  // A row of the folder list opened (a double-click).
  void Opened(Part part);
  // An entry of the drive box chosen.
  void Chose(Part part, int index);
  // Enter in the part with the focus (OK when none of the parts has it).
  void Enter(Part focused);

  const std::string& ShownFolder() const { return controller_.ShownFolder(); }
  const std::string& Chosen() const { return controller_.Chosen(); }

 private:
  void ShowPath(const std::string& folder) override;
  void FillDirList(const std::vector<DirItem>& rows, int shownAt) override;
  void FillFileList(const std::vector<std::string>& rows) override;
  void FillDrives(const std::vector<std::string>& drives) override;
  void SelectDrive(int index) override;
  void FocusPath() override;
  bool Confirm(const std::string& question) override;
  void End() override;
  void ReadingFolder() override;
  void SortAsShown(std::vector<std::string>& names) const override;

  Parts& parts_;
  Controller controller_{*this};
};

}  // namespace ostrel::folder_dialog
