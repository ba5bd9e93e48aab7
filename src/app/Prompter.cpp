/*
 * Picks the answer a dialog gets when no one answers it: the button that changes least.
 */
#include "app/Prompter.h"

namespace wattmere {

PromptAnswer safeAnswer(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNoCancel:
    case PromptButtons::YesCancel:
    case PromptButtons::YesAbort:
    case PromptButtons::OkCancel:
        return PromptAnswer::Cancel;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    }
    // Reached only for a value outside the listed button sets.
    return PromptAnswer::Cancel;
}

} // namespace wattmere
