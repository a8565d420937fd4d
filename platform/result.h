#pragma once

// What an operation that can fail for a reason the user must see returns: its
// value, or the text that says why there is none. The reason travels with the
// result, so a caller cannot show another failure's message by mistake.
//
//   platform::Result<int> r = countRows(db, table);
//   if (!r)
//       return platform::failure(r.error());
//   use(*r);
//
//   platform::Result<> saved = save();         // no value: success or a reason
//   if (!saved)
//       showMessage(saved.error());
//
// Qt Core only: every library may use it.

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

// The reason of a failure, on its way into a Result of any type.
struct [[nodiscard]] Failure
{
    QString reason;
};

inline Failure failure(QString reason)
{
    return Failure{std::move(reason)};
}

template <typename T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.reason)) {}

    bool hasValue() const { return m_value.has_value(); }
    explicit operator bool() const { return hasValue(); }

    // The value; only of a Result that has one.
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    T &operator*() & { return *m_value; }
    T &&operator*() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    template <typename U> T valueOr(U &&fallback) const
    {
        return m_value ? *m_value : static_cast<T>(std::forward<U>(fallback));
    }

    // Why there is no value; empty when there is one.
    const QString &error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_error(std::move(failure.reason)) {}

    bool hasValue() const { return !m_failed; }
    explicit operator bool() const { return hasValue(); }
    const QString &error() const { return m_error; }

private:
    bool m_failed = false;
    QString m_error;
};

// A failure of one kind passed on as a failure of another.
template <typename T> Failure failureOf(const Result<T> &result)
{
    return Failure{result.error()};
}

} // namespace platform
