#pragma once

void RegisterDatabaseTypes();
