#include "appointments/DayView.h"

#include "appointments/DayFiles.h"

namespace ostrel {

void ReadDay(DayViewTarget& view, int day, int month, int year) {
  const std::string prefix = DataFolderPrefix();
  const std::string label = DateLabel(day, month, year);
  const std::string path = DayFilePath(prefix, day, month, year);
  // Caption and placeholder first, so a day file that cannot be read still shows which day failed.
  view.SetCaption("Ostrel " + label);
  view.SetPaneText("No appointment !!!!");
  if (DayFileExists(path)) view.SetPaneText(LoadDayFileText(path, view.PaneCapacity() + 1));
}

}  // namespace ostrel
