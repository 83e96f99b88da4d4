#pragma once

void RegisterStartupTypes();
