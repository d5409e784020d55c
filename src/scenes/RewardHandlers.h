#pragma once
// What each rewarded-ad type code pays: the dispatch table of Data_Vesk, installed when the
// scenes are registered. This is the one place that knows which feature a code belongs to.
void InstallRewardHandlers();
