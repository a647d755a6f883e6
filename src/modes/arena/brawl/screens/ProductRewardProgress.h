#pragma once

#include <string>
#include <vector>

namespace Tidebrawl {

// The progress of the after-round creature unlock, kept in the preference store per listed
// creature: "getProduct" + id (percent; its existence marks a started creature), + "Claimed" and
// + "Ignored" (1 = claimed or owned, 1 = given up with "Lose It").
class ProductRewardProgress {
 public:
  // ProductForRewad.productList: creature id and step count, entries joined by ";".
  static constexpr const char* kProductList = "2375,10;2317,10;2864,10";
  static constexpr const char* pfName = "getProduct";

  struct Entry {
    int id = 0;
    int steps = 0;
    int step() const { return steps > 0 ? 100 / steps : 0; }
  };
  // This panel's creature after its opening step.
  struct Offer {
    bool found = false;
    int productId = 0;
    int previousValue = 0;   // progress before this opening's step
    int valueToAdd = 0;      // the step
    bool claimable = false;  // previousValue + step reaches 100: the claim offer is shown
  };

  // The listed creatures in list order; a malformed entry is skipped with a log line.
  static std::vector<Entry> List(const std::string& list = kProductList);
  static bool IsMyProduct(int productId);
  static int Progress(int productId);
  static bool Claimed(int productId);
  static bool Ignored(int productId);

  // The panel's opening: chooses the current creature and makes its step (both passes).
  static Offer Open();
  // A completed "+step" ad: the new progress, stored when it stays below 100.
  static int AddStep(int productId, int step);
  static void Claim(int productId);
  static void GiveUp(int productId);
  // The result screen's close check (A/B bucket B): marks listed creatures the player owns as
  // claimed, in list order, up to the first creature still to unlock.
  static void MarkOwnedAsClaimed();

 private:
  static std::string Key(int productId, const char* suffix = "");
};

}  // namespace Tidebrawl
