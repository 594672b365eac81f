#pragma once

#include <QImage>
#include <QString>

#include <functional>

/// Calories as food.
namespace Brennolt::Tool {

struct Food {
    QString key;
    QString displayKey; ///< The dictionary key of its name.
    int quantity = 0;
};

Food Calories2Food(int calories);
/// Also loads the food's picture, which arrives later or not at all.
Food Calories2FoodSprite(int calories, std::function<void(const QImage&)> onPicture);
QString GetFoodTextureAsset(const QString& foodKey);

} // namespace Brennolt::Tool
