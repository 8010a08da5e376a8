// The game's own screens (loading, disclaimer, terms, home, menu, settings, rating): their
// component types for the templates, and the calls other features make into them.
#pragma once

namespace BINGO {

// Registers the screens' components (safe to call again).
void RegisterScreensComponents();
// Fills the loading sequence's, the round's and the home pickups' links (DeliveryLinks,
// RoundLinks, PickupLinks) with these screens and the game manager.
void ConnectScreensLinks();

}  // namespace BINGO
