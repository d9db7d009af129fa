#pragma once

namespace ostrel::qt {

// What a screen reader sees of a combo box that is not typed into: Qt's own parts (its popup list as child, its
// shown item as name and value, a press that opens the list) and the shown item as its text. Qt gives AT-SPI no
// selection, and Orca takes a box's value from its selected item, else from its text: with Qt's own it heard no
// item as the box took the focus. Installed once, before the first box is shown.
void InstallComboBoxAccessibility();

}  // namespace ostrel::qt
