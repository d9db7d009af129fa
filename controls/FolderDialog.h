#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FolderListing.h"

// The folder dialog's rule, whatever draws it: its texts, size and layout, what its directory list holds, which
// drive a folder is on, and when OK ends it.
namespace ostrel::folder_dialog {

inline constexpr char kCaption[] = "Select Directory";
inline constexpr int kClientWidth = 424;
inline constexpr int kClientHeight = 255;
inline constexpr char kPathLabel[] = "Directory &Name:";
inline constexpr char kDirListLabel[] = "&Directories:";
inline constexpr char kFileListLabel[] = "&Files: (*.*)";
inline constexpr char kDriveLabel[] = "D&rives:";
inline constexpr char kNetworkButton[] = "Ne&twork...";
inline constexpr char kCreateQuestion[] = "The specified directory does not exist. Create it?";
// The dialog's parts, in tab order; the network button only where the system offers connections.
enum class Part {
  kPathLabel,
  kPathEdit,
  kDirListLabel,
  kDirList,
  kFileListLabel,
  kFileList,
  kDriveLabel,
  kDriveBox,
  kNetworkButton,
  kOk,
  kCancel
};
struct Place {
  Part part;
  int x, y, width, height;
};
// Where each part stands at 96 pixels per inch, in tab order. The drive box's height is the closed box's; its list
// drops below it.
inline constexpr Place kPlaces[] = {
    {Part::kPathLabel, 8, 6, 408, 16},        {Part::kPathEdit, 8, 22, 408, 22},
    {Part::kDirListLabel, 8, 52, 200, 16},    {Part::kDirList, 8, 68, 200, 128},
    {Part::kFileListLabel, 216, 52, 200, 16}, {Part::kFileList, 216, 68, 200, 128},
    {Part::kDriveLabel, 8, 202, 200, 16},     {Part::kDriveBox, 8, 218, 200, 22},
    {Part::kNetworkButton, 212, 217, 64, 25}, {Part::kOk, 282, 217, 64, 25},
    {Part::kCancel, 352, 217, 64, 25},
};
constexpr const Place& PlaceOf(Part part) { return kPlaces[static_cast<std::size_t>(part)]; }

// What a screen reader names a control by: its label, without the "&" that marks the label's key.
std::string LabelName(std::string_view label);

// How much further right each folder of the chain stands than the one above it.
inline constexpr int kIndentPerDepth = 8;

// How many entries of a folder the dialog reads. The file list is for looking, not for choosing, and a folder
// beyond the bound can still be typed into the path box; reading, sorting and drawing a whole folder of hundreds
// of thousands of entries held the dialog for seconds.
inline constexpr std::size_t kListedEntries = 5000;
// The file list's first row when the folder holds more than was read: first, as the greyed list cannot be
// scrolled.
inline constexpr char kMoreNote[] = "(not all entries listed)";

// What the dialog lists of folder: its first kListedEntries entries.
FolderListing ListedFolder(const std::string& folder);
// The file list's rows: the note when the folder holds more, then the files listed.
std::vector<std::string> FileRows(const FolderListing& listing);

struct DirItem {
  std::string name;
  std::string path;  // empty for a folder that no name of the system's calls reaches
  int depth;
  bool open;  // a folder of the path shown, drawn and told as an open folder; a subfolder is closed
  // In UTF-8, for a folder whose own name the system's calls cannot take (see ForeignFolder); name is its short name
  // then, or empty.
  std::string ownName;
};

// The directory list of a folder under root (the root as the system names it, "/" or "C:\"): the folders from
// the root down to the folder, each one deeper than the last and open, then its subfolders, one deeper still and
// closed. The folder shown is the item at shownAt.
struct DirList {
  std::vector<DirItem> items;
  int shownAt;
};
DirList DirListOf(const std::string& root, const std::string& folder, const std::vector<std::string>& subfolders);

// The folders whose own names the system's calls cannot take, added after the list's subfolders: each shows its own
// name and is entered by its short name; one without a short name cannot be entered, and says why.
void AddForeignFolders(DirList& list, const std::vector<ForeignFolder>& folders);
inline constexpr char kNoNameForTheFolder[] =
    "The folder's name cannot be written in the system's code page, and the folder has no short name to stand for it";

// A row of the directory list as a screen reader says it: its name, then "open folder" for a folder of the path
// shown and "folder" for a subfolder, which the eye tells by the icon. The kind alone follows a name a back-end
// shows in text of its own.
std::string SpokenDirItem(const DirItem& item);
std::string_view SpokenDirKind(bool open);

// The drive box's entry for folder: the longest drive root it lies on ("X:" on Windows, none for a network share;
// the mount points on Linux); -1 for none.
int DriveOf(const std::string& folder, const std::vector<std::string>& drives);

// OK ends the dialog when the path box names a folder that exists, or when the user agrees to its creation.
bool OkEndsDialog(const std::string& path, const std::function<bool(const std::string& question)>& confirm);

}  // namespace ostrel::folder_dialog
