#pragma once
// A stable sort that never allocates (std::stable_sort takes a buffer from the heap), for the
// short lists sorted every frame, which stay sorted or nearly so from one frame to the next.
#include <vector>

namespace engine {

template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
  for (size_t i = 1; i < items.size(); ++i) {
    T item = items[i];
    size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

}  // namespace engine
