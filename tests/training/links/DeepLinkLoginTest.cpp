#include "training/links/DeepLinkLogin.h"

#include <gtest/gtest.h>

namespace {

using Map = QMap<QString, QString>;

TEST(DeepLinkLoginPairs, PiecesWithoutEqualsAreSkippedAndAValueEndsAtTheNextEquals)
{
    const struct {
        QStringList pieces;
        std::optional<Map> map;
    } cases[] = {
        {{"eduLogin", "channelUuid=ch-1", "vasqEduToken=abc=def", "operatorCode="},
         Map{{"channelUuid", "ch-1"}, {"vasqEduToken", "abc"}, {"operatorCode", ""}}},
        {{}, Map{}},
        {{"a=1", "a=2"}, std::nullopt},
    };
    for (const auto& [pieces, map] : cases) {
        SCOPED_TRACE(pieces.join('&').toStdString());
        EXPECT_EQ(DeepLinkLogin::ToDataMap(pieces), map);
    }
}

} // namespace
