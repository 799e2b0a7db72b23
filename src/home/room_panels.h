// The room's panels that may not all stay open together: opening one closes the others that
// would stand in its way (the top bar stays over the game chooser).
#pragma once

enum class RoomPanel { FoodTray = 1, DrinkTray = 2, Bathroom = 4, GameChooser = 5 };
