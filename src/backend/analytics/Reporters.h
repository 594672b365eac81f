#pragma once

/// Reports the stored profile to the analytics service.
class BuriedUserInfo {
public:
    static const BuriedUserInfo& Instance();
    void UpdateUserInfoBMP() const;
};

/// Reports how the user's pending order has ended.
class BuriedOrderEvent {
public:
    static const BuriedOrderEvent& Instance();
    /// Asks the backend about the order in the preference "orderID" + user id, and forgets it once it is reported.
    void SendHttpEvent() const;
};
