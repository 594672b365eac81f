#pragma once

/// Gives the lower layers what they reach of the higher ones: the dictionary, the login for requests and where their
/// failures go, the page analytics and the flow that an outside app started, and the image cache.
void InstallHooks();
