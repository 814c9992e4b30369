#pragma once
// A view of the entries in use of one of TJGdata's counted arrays: the arrays grow in blocks of
// 1000, so their size() is a capacity; a view covers entries 0 to count - 1 only.

#include <cstddef>

template <class T>
class TJwwEntView {
 public:
  TJwwEntView(T* first, int count) : first_(first), count_(count > 0 ? count : 0) {}

  T* begin() const { return first_; }
  T* end() const { return first_ + count_; }
  /// The count of the array (EntLineN for Lines(), …), not its capacity.
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Entry i, 0 <= i < size(); unchecked, as the arrays are.
  T& operator[](int i) const { return first_[i]; }

 private:
  T* first_;
  int count_;
};
