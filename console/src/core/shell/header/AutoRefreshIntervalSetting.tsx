// The auto-refresh interval choice offered in page settings panels; a choice is saved at once.
import FormControl from '@mui/material/FormControl';
import FormControlLabel from '@mui/material/FormControlLabel';
import FormLabel from '@mui/material/FormLabel';
import Radio from '@mui/material/Radio';
import RadioGroup from '@mui/material/RadioGroup';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { autoRefreshIntervalSelector } from '../uiSelectors';
import { saveAutoRefreshInterval } from '../uiThunks';

export const AUTO_REFRESH_INTERVALS = [15, 30, 45, 60, 90, 120];

export function AutoRefreshIntervalSetting() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const interval = useAppSelector(autoRefreshIntervalSelector);
  return (
    <FormControl component="fieldset" id="autoRefreshIntervalSetting">
      <FormLabel component="legend"><Message id="AutoRefreshInterval" /></FormLabel>
      <RadioGroup
        name="autoRefreshInterval"
        value={String(interval)}
        onChange={(event) => void dispatch(saveAutoRefreshInterval(Number(event.target.value)))}
      >
        {AUTO_REFRESH_INTERVALS.map((seconds) => (
          <FormControlLabel
            key={seconds}
            value={String(seconds)}
            control={<Radio id={`autoRefreshInterval-${seconds}`} />}
            label={seconds === 15 ? msg('AutoRefreshIntervalDefault') : String(seconds)}
          />
        ))}
      </RadioGroup>
    </FormControl>
  );
}
