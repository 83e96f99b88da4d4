/*
 * Declares the registration call that RegisterPresentationTypes makes for this folder.
 */
#pragma once

void RegisterQualityTypes();
