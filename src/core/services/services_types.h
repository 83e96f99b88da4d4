/*
 * Declares the call that registers the reflected types of the services.
 */
#pragma once

void RegisterServicesTypes();
