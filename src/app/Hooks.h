#pragma once

/// Gives the lower layers what they reach of the higher ones, through the hooks that each layer fills: the backend's
/// (the dictionary, the login for requests, where their failures go, the image cache), the device layer's (the page
/// analytics and the flow that an outside app started) and training's (the calibration's analytics, the network page).
void InstallHooks();
