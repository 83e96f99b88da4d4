#pragma once

void RegisterUtilTypes();
