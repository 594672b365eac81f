#pragma once

#include <QList>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

/// The addresses of one backend.
struct KorvatoWebAPIAddr {
    bool IsEnable = false;
    QString Name;
    QString ServeAddress; ///< The paths of the operations are appended to it.
    QString WebSocketAddress;
};
BOOST_DESCRIBE_STRUCT(KorvatoWebAPIAddr, (), (IsEnable, Name, ServeAddress, WebSocketAddress))

/// The backends that a deployment knows, of which a run uses one.
struct KorvatoWebAPISetting {
    QList<KorvatoWebAPIAddr> Addrs;
    int SelectedAddr = 0; ///< Kept in the file for the tools that write it; the run goes by IsEnable.

    /// The set of this run: chosen at first use, and then kept.
    static const std::optional<KorvatoWebAPIAddr>& GetKorvatoWepApiAddr();
    /// The first enabled set, or else the first.
    static std::optional<KorvatoWebAPIAddr> GetUsedAddr(const KorvatoWebAPISetting& setting);
    /// Enables that set alone, in memory. Too late once a set has been chosen.
    static void SetWebAddrIndex(int index);
    /// For a new run in the same process.
    static void ForgetChoice() { _addr.reset(); }

private:
    static inline std::optional<KorvatoWebAPIAddr> _addr;
};
BOOST_DESCRIBE_STRUCT(KorvatoWebAPISetting, (), (Addrs, SelectedAddr))
