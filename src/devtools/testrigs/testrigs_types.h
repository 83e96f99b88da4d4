#pragma once

// Registers the components and assets of this layer and of those under it. Harmless twice.
void RegisterTestrigsTypes();
