#pragma once

#include <QDialogButtonBox>
#include <QString>

namespace ostrel {

// Modal information box centred on the screen: the caption, the information icon, the text and one "OK" that
// Enter and Esc both press. Button captions are the platform's, in the user's language.
void InformationBox(const QString& caption, const QString& text);

// Modal confirmation box centred on the screen: caption "Confirm", the question icon, the text, "&Yes" (Enter)
// and "&No" (Esc). True only when Yes was pressed.
bool ConfirmationBox(const QString& text);

// The platform's caption of a standard button ("OK", "Cancel", "&Yes", "&No"), in the user's language.
QString StandardButtonText(QDialogButtonBox::StandardButton button);

}  // namespace ostrel
