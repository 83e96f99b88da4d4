#pragma once

void RegisterTrackingTypes();
