# Types WORDS and two Tabs into an interactive zsh that loads the completion files of DIR, and prints what zsh
# shows; waits until EXPECTED is among it, 5 s at the most.
#   zsh -f tests/zsh_complete.zsh DIR WORDS EXPECTED
zmodload zsh/zpty
zpty -b z zsh -f -i
zpty -w z "PS1='> '; fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w -n z "$2"$'\t\t'
shown=
for i in {1..100}; do
  while zpty -r -t z chunk; do shown+=$chunk; done
  [[ $shown == *"$3"* ]] && break
  sleep 0.05
done
zpty -d z
print -r -- "$shown"
