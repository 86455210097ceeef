/*
 * Turns a preference store's failure text and failure count into one exit message, worded by
 * whether the last progress was written or lost.
 */
#include "app/SaveCheck.h"

#include "engine/core/Format.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/PrintableText.h"

namespace app {

std::optional<std::string> FailedSavesAtExit(engine::IPreferenceStore& store) {
    std::string failure = store.SaveFailure();
    // Cleared only by a retry that succeeds, so an empty text below means nothing is left
    // unwritten.
    if (!failure.empty() && store.Save())
        failure.clear();
    const int failed = store.FailedSaves();
    if (failed == 0)
        return std::nullopt;
    std::string counted = failed == 1 ? "a save" : engine::Format("{} saves", failed);
    if (failure.empty())
        return counted + " of the progress failed; a later save wrote what was missing";
    return counted + " of the progress failed (" + engine::PrintableText(failure) +
           "); the progress since the last good save is lost";
}

}  // namespace app
