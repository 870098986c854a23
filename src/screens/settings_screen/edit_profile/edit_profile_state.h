/*
 * Holds the states of two separate requests, profile and signature, so that a view can tell which
 * one is running, done or failed. All compare by value, messages included.
 */
#pragma once

#include <QString>

#include <variant>

/* The bloc's first state, emitted again at the start of a profile update but not of a signature
   update. */
struct EditProfileInitial
{
    bool operator==(const EditProfileInitial &) const = default;
};
struct UpdatingEditProfile
{
    bool operator==(const UpdatingEditProfile &) const = default;
};
struct UpdatedEditProfile
{
    bool operator==(const UpdatedEditProfile &) const = default;
};
struct UpdatedEditProfileError
{
    QString message;
    bool operator==(const UpdatedEditProfileError &) const = default;
};
struct UpdatingSignature
{
    bool operator==(const UpdatingSignature &) const = default;
};
struct UpdatedSignature
{
    bool operator==(const UpdatedSignature &) const = default;
};
struct UpdatedSignatureError
{
    QString message;
    bool operator==(const UpdatedSignatureError &) const = default;
};

using EditProfileState = std::variant<EditProfileInitial, UpdatingEditProfile, UpdatedEditProfile,
                                      UpdatedEditProfileError, UpdatingSignature, UpdatedSignature,
                                      UpdatedSignatureError>;
