#include "controls/OpenBoxes.h"

namespace ostrel {
namespace {

// Boxes are run from the thread of the windows only, one inside another at most.
int openBoxes = 0;

}  // namespace

OpenBox::OpenBox() { ++openBoxes; }

OpenBox::~OpenBox() { --openBoxes; }

bool AnyBoxOpen() { return openBoxes > 0; }

}  // namespace ostrel
