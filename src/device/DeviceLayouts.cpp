/*
 * Builds the table that ties each asset's kind and name to the QML file that draws it. An asset is
 * asked for by name, so a name here has to match the one its callers use.
 */
#include "DeviceLayouts.h"

#include "device/bluetooth/Pop_D02_3.h"
#include "platform/devices/WebView.h"
#include "shell/forms/UIFormAssetNames.h"

std::vector<Asset> DeviceLayouts()
{
    using enum AssetKind;
    using namespace UIFormAssetNames;
    // H5 and H5new are two names for one page, so a change to H5Page.qml shows under both.
    return {
        {Form, GetAssetBundleName(H5), "Korvato/Device/web/H5Page.qml"},
        {Form, GetAssetBundleName(H5new), "Korvato/Device/web/H5Page.qml"},
        {Form, UIView_E02_5_HeartRateBelt, "Korvato/Device/bluetooth/BeltListPage.qml"},
        {Form, UIView_E02_5_1_HeartRateBelt, "Korvato/Device/bluetooth/BeltConnectionPage.qml"},

        {Popup, "PermissionSpecification", "Korvato/Device/permission/PermissionSpecificationPopup.qml"},
        {Popup, "AuthorizationPop", "Korvato/Device/permission/AuthorizationPopup.qml"},
        {Popup, Pop_D02_3::PopupName, "Korvato/Device/bluetooth/BeltScanPopup.qml"},

        // The platform's web view draws on it, and only the web pages of this layer show one.
        {Template, WebView::SurfaceLayout, "Korvato/Platform/devices/WebViewSurface.qml"},
    };
}
