# Programs built for arm64 run here through qemu-user. This kernel may have no
# binfmt_misc of its own to tell it so, and a host-wide registration would
# change the machine for everyone: a user namespace can mount a binfmt_misc of
# its own, which only the processes inside it see. Sourced after common.sh.

# The first 20 bytes of an arm64 program's ELF header, and which of their bits
# matter (any ABI version; executables and shared objects alike), escaped as
# binfmt_misc reads them.
arm64_elf_magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
arm64_elf_mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

# with_arm64_emulation COMMAND...: runs COMMAND in new user, mount and process
# namespaces, where every user is itself (files keep their owners) and root
# keeps its rights, and where the kernel starts each arm64 program through
# qemu-aarch64-static. The F flag has the kernel open the emulator now, so
# that it also serves inside a chroot that lacks it. Returns COMMAND's status.
with_arm64_emulation() {
  ensure_packages qemu-user-static
  local ready pid status=0
  ready=$(mktemp -u)
  mkfifo "$ready"
  # The user namespace's map is written from outside, once it exists: the
  # inner shell waits for it, so that what it starts is root in there. That
  # shell stays as the namespace's first process, which ignores the signals it
  # does not catch, as the first process of a system does: on TERM it ends
  # everything in there. Started in the background to be waited for, it
  # keeps the caller's standard input.
  unshare --user --mount --pid --fork --mount-proc \
    sh -c 'read -r _ <"$1" && shift && mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
      printf %s "$1" >/proc/sys/fs/binfmt_misc/register && shift || exit 1
      trap "kill -KILL -1; exit 143" TERM
      exec 3<&0
      "$@" <&3 3<&- &
      wait $!' \
    with_arm64_emulation "$ready" ":qemu-aarch64:M::$arm64_elf_magic:$arm64_elf_mask:/usr/bin/qemu-aarch64-static:F" "$@" <&0 &
  pid=$!
  # Stopped from outside, it stops everything in there (unshare itself ignores
  # TERM and waits for the namespace's first process).
  local caller_trap
  caller_trap=$(trap -p TERM)
  trap 'kill -TERM $(cat "/proc/$pid/task/$pid/children" 2>/dev/null) 2>/dev/null' TERM
  while [ "$(readlink "/proc/$pid/ns/user")" = "$(readlink /proc/self/ns/user)" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.01
  done
  # unshare failed (it said why) when it is gone: no one would read the go-ahead.
  if kill -0 "$pid" 2>/dev/null; then
    echo '0 0 4294967295' >"/proc/$pid/uid_map"
    echo '0 0 4294967295' >"/proc/$pid/gid_map"
    echo >"$ready"
  fi
  rm -f "$ready"
  wait "$pid" || status=$?
  # A TERM cut the first wait short.
  wait "$pid" 2>/dev/null || true
  eval "${caller_trap:-trap - TERM}"
  return "$status"
}
