#pragma once
// What the workflow needs of the file commands: saving the running analysis before it is
// closed or replaced, and forgetting the file it came from.

namespace wattmere {

class AnalysisModel;

class FileCommands {
public:
    virtual ~FileCommands() = default;

    // Save Analysis: writes the analysis to its current file, or asks for one when it has
    // none. True only when the analysis was written (false when the user cancelled, a check
    // refused it or the write failed).
    virtual bool SaveFileClick() = 0;

    // Forgets the current file path, so that the next save asks for a name.
    virtual void forgetCurrentFile() = 0;

    // The save question (Yes, No, Cancel) before the running analysis is replaced by another:
    // Yes saves it, No lets it go, Cancel keeps it. True when the replacement may go on, and
    // the current file is then forgotten. An analysis that was not written is not replaced.
    bool saveBeforeReplacing(AnalysisModel& model, const char* questionKey);
};

} // namespace wattmere
