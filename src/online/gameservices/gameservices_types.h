/*
 * Declares the registration step that RegisterOnlineTypes runs for game services.
 */
#pragma once

void RegisterGameServicesTypes();
