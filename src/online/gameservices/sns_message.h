#pragma once

// The messages by which a connection to a social network tells how an operation ended.
namespace SnsMessage {

inline constexpr char CHECK_SIGNIN_SUCCESS[] = "CHECK_SIGNIN_SUCCESS";
inline constexpr char CHECK_SIGNIN_FAIL[] = "CHECK_SIGNIN_FAIL";
inline constexpr char SIGNIN_SUCCESS[] = "SIGNIN_SUCCESS";
inline constexpr char SIGNIN_FAIL[] = "SIGNIN_FAIL";
inline constexpr char SIGNOUT_SUCCESS[] = "SIGNOUT_SUCCESS";
inline constexpr char SIGNOUT_FAIL[] = "SIGNOUT_FAIL";
inline constexpr char REGISTER_ACCOUNT_SUCCESS[] = "REGISTER_ACCOUNT_SUCCESS";
inline constexpr char REGISTER_ACCOUNT_FAIL[] = "REGISTER_ACCOUNT_FAIL";
inline constexpr char SAVE_STATE_SUCCESS[] = "SAVE_STATE_SUCCESS";
inline constexpr char SAVE_STATE_FAIL[] = "SAVE_STATE_FAIL";
inline constexpr char LOAD_STATE_SUCCESS[] = "LOAD_STATE_SUCCESS";
inline constexpr char LOAD_STATE_FAIL[] = "LOAD_STATE_FAIL";

}  // namespace SnsMessage
