#include "batch/BatchJob.h"

#include "base/MainMembers.h"

namespace batch {

BatchJob BatchJob::fromMembers(const base::MainMembers& m) {
    BatchJob j;
    j.Initialize = m.PreBatch;
    j.PreUserScript = m.PreUserScript;
    j.PostUserScript = m.PostUserScript;
    j.Uninitialize = m.PostBatch;
    j.LoadMethod_Open = m.LoadOpen;
    j.LoadMethod_Other = m.OpenOther;
    j.LT = m.LT;
    j.TestRun = m.TestRun;
    j.UseDelay = m.UseDelay;
    j.Delay = m.Delay;
    j.SAVEAS = m.SAVEAS;
    j.NamePrefix = m.NamePrefix;
    j.NameSuffix = m.NameSuffix;
    j.OverWriteFiles = m.OverWriteFiles;
    j.SaveAsType = m.SaveAsType;
    j.SaveAsOriginalLocation = m.SaveAsOriginalLocation;
    j.DWGOutFolder = m.DWGOutFolder;
    j.DebugComments = m.DebugComments;
    j.IncludeStatus = m.IncludeStatus;
    j.Counter = m.TotalFilesProcessed;

    j.COUNTERSTART = m.COUNTERSTART;
    j.COUNTERSTEP = m.COUNTERSTEP;
    j.tags.PADCOUNTER = m.PADCOUNTER;
    j.tags.PADDIGITS = m.PADDIGITS;
    j.tags.SHEETCHARS = m.SHEETCHARS;
    j.tags.FIRSTFILECHARS = m.FIRSTFILECHARS;
    j.tags.TRIMZEROS = m.TRIMZEROS;
    for (int n = 1; n <= 50; ++n)
        j.tags.TAG[n] = m.TAG[n];
    j.SCROutputPath = m.SCROutputPath;

    j.SimpleMode = m.SimpleMode;
    j.InNightRun = m.InNightRun;
    j.VerifyFilesBit = m.VerifyFilesBit;
    j.EnableLogging = m.EnableLogging;
    j.AutoADDFavorites = m.AutoADDFavorites;
    j.WarnFoldersNotExist = m.WarnFoldersNotExist;
    j.ScanForRogueTags = m.ScanForRogueTags;
    j.AutoLaunchEditor = m.AutoLaunchEditor;
    j.ShowSCRComplete = m.ShowSCRComplete;
    j.AutoMinimize = m.AutoMinimize;
    return j;
}

} // namespace batch
