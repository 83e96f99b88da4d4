#include "devtools/testrigs/testrigs_types.h"

#include "presentation/presentation_types.h"

void RegisterTestrigsTypes() { RegisterPresentationTypes(); }
