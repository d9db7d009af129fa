#pragma once

// The settings' folders, opened one path component at a time so that every later step works in the very folder that
// was checked, whatever is renamed or planted in the path meanwhile.
//
// Run as root on a user's settings (sudo -E), that user owns the path from their home down and could plant a link
// in it that leads root's writes anywhere: to /etc, or to another user's settings. A link there is followed only
// when root owns it and the folder holding it, or when one user owns the link, that folder and the folder it
// leads to: root then works in a folder that user could write anyway. So a ~/.config that a dotfile manager made a
// link to the user's own folder is followed; a link to root's folder or another user's is not. A normal run follows
// every link: it writes only where its own user may.

#include <string>

#include "platform/posix/UniqueFd.h"

namespace ostrel::hive {

enum class Missing { kFail, kMake };

struct OpenedFolder {
  UniqueFd fd;        // for the *at calls only (O_PATH)
  std::string shown;  // the path of the folder reached, through the links followed, for messages
};

// Opens the folder at path: absolute, or relative to from, shown as fromShown. With kMake, missing folders are made,
// each given to the owner of the folder it is made in. Returns 0 or an errno value; throws ERegistryException
// naming a link that is not followed.
int OpenFolder(const std::string& path, Missing missing, OpenedFolder* folder);
int OpenFolderAt(int from, const std::string& fromShown, const std::string& path, Missing missing,
                 OpenedFolder* folder);

// a and b joined with one slash, as a path is shown.
std::string JoinPath(const std::string& a, const std::string& b);

}  // namespace ostrel::hive
