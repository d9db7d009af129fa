#include "controls/OpenBoxes.h"

namespace ostrel {
namespace {

// Boxes run only on the thread of the windows, one inside another at times (the Confirm box in the folder dialog).
int openBoxes = 0;

}  // namespace

OpenBox::OpenBox() { ++openBoxes; }

OpenBox::~OpenBox() { --openBoxes; }

bool AnyBoxOpen() { return openBoxes > 0; }

}  // namespace ostrel
