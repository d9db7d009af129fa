#pragma once

#include <string>

namespace ostrel {

// Modal information box centred on the screen: the caption, the information icon, the text and one "OK" that
// Enter and Esc both press. Caption and text are bytes; button captions are the platform's, in the user's
// language.
void InformationBox(const std::string& caption, const std::string& text);

// Modal confirmation box centred on the screen: caption "Confirm", the question icon, the text, Yes (Enter) and No
// (Esc), captioned by the platform in the user's language. True only when Yes was pressed.
bool ConfirmationBox(const std::string& text);

}  // namespace ostrel
