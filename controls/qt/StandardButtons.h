#pragma once

#include <QDialogButtonBox>
#include <QString>

namespace ostrel {

// The platform's caption of a standard button ("OK", "Cancel", "&Yes", "&No"), in the user's language.
QString StandardButtonText(QDialogButtonBox::StandardButton button);

}  // namespace ostrel
