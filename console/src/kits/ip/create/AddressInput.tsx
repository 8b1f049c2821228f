// The address of an IP resource: "Virtual IP" with a text field, or "Real IP" (the interface's own
// address). Choosing Real IP commits the marker at once; the text commits on Enter or loss of focus.
import Box from '@mui/material/Box';
import FormControlLabel from '@mui/material/FormControlLabel';
import Radio from '@mui/material/Radio';
import RadioGroup from '@mui/material/RadioGroup';
import TextField from '@mui/material/TextField';
import { useEffect, useState } from 'react';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { REAL_IP } from '../ipRules';

export interface AddressInputProps {
  id: string;
  /** The committed address: the marker for a real IP. */
  committed: string;
  commit: (value: string) => void;
  /** Raised while the text differs from what is committed. */
  onTyping?: (typing: boolean) => void;
  disabled?: boolean;
  /** Shown under the text field (a rule or a refusal of the node). */
  error?: string;
}

export function AddressInput({ id, committed, commit, onTyping, disabled = false, error }: AddressInputProps) {
  const msg = useMessageText();
  const real = committed === REAL_IP;
  const [kind, setKind] = useState<'virtual' | 'real'>(real ? 'real' : 'virtual');
  const [text, setText] = useState(real ? '' : committed);
  useEffect(() => {
    setKind(committed === REAL_IP ? 'real' : 'virtual');
    if (committed !== REAL_IP) setText(committed);
  }, [committed]);

  const finish = () => {
    onTyping?.(false);
    if (kind === 'virtual' && text !== committed) commit(text);
  };

  return (
    <Box>
      <RadioGroup
        row
        id={`${id}Kind`}
        aria-label={msg('IP_IPAddress')}
        value={kind}
        onChange={(_event, value) => {
          const next = value === 'real' ? 'real' : 'virtual';
          setKind(next);
          onTyping?.(false);
          commit(next === 'real' ? REAL_IP : text);
        }}
      >
        <FormControlLabel value="virtual" disabled={disabled} control={<Radio id={`${id}Virtual`} />} label={msg('IP_VirtualIP')} />
        <FormControlLabel value="real" disabled={disabled} control={<Radio id={`${id}Real`} />} label={msg('IP_RealIP')} />
      </RadioGroup>
      {kind === 'virtual' && (
        <TextField
          id={id}
          fullWidth
          size="small"
          value={text}
          disabled={disabled}
          error={Boolean(error)}
          helperText={error}
          inputProps={{ 'aria-label': msg('IP_VirtualIP') }}
          onChange={(event) => {
            setText(event.target.value);
            onTyping?.(event.target.value !== committed);
          }}
          onBlur={finish}
          onKeyDown={(event) => {
            if (event.key === 'Enter') finish();
          }}
        />
      )}
    </Box>
  );
}
