// The tree page's settings panel: display name, sorting, expand or collapse all, refresh interval.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import FormControl from '@mui/material/FormControl';
import FormControlLabel from '@mui/material/FormControlLabel';
import FormLabel from '@mui/material/FormLabel';
import Radio from '@mui/material/Radio';
import RadioGroup from '@mui/material/RadioGroup';
import { Message } from '../../core/i18n/Message';
import { AutoRefreshIntervalSetting } from '../../core/shell/header/AutoRefreshIntervalSetting';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { uiActions, type DisplayNameType, type ResourceSort } from '../../core/shell/uiSlice';
import { rowsWithChildren } from './model/sortRows';
import type { GlobalResourceRow } from './model/types';

function Choice<T extends string>({ name, label, value, choices, onChange }: {
  name: string; label: string; value: T; choices: readonly T[]; onChange: (value: T) => void;
}) {
  return (
    <FormControl component="fieldset" id={`${name}Setting`}>
      <FormLabel component="legend"><Message id={label} /></FormLabel>
      <RadioGroup row name={name} value={value} onChange={(event) => onChange(event.target.value as T)}>
        {choices.map((choice) => (
          <FormControlLabel key={choice} value={choice} control={<Radio id={`${name}-${choice}`} />} label={<Message id={choice} />} />
        ))}
      </RadioGroup>
    </FormControl>
  );
}

const NAME_TYPES = ['Tag', 'ID'] as const;
const SORTS = ['NoSort', 'Ascending', 'Descending'] as const;

export function TreeSettings({ rows }: { rows: GlobalResourceRow[] }) {
  const dispatch = useAppDispatch();
  const displayNameType = useAppSelector((state) => state.ui.displayNameType);
  const sort = useAppSelector((state) => state.ui.resourceSort);

  const setAll = (hidden: boolean) => {
    for (const row of rowsWithChildren(rows)) dispatch(uiActions.setHidden({ row: row.row, tag: row.name, hidden }));
  };

  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1.5 }}>
      <Choice<DisplayNameType>
        name="displayName" label="DisplayName" value={displayNameType} choices={NAME_TYPES}
        onChange={(value) => dispatch(uiActions.setDisplayNameType(value))}
      />
      <Choice<ResourceSort>
        name="sort" label="Sort" value={sort} choices={SORTS}
        onChange={(value) => dispatch(uiActions.setResourceSort(value))}
      />
      <FormControl component="fieldset" id="treeSetting">
        <FormLabel component="legend"><Message id="Tree" /></FormLabel>
        <Box sx={{ display: 'flex', gap: 1, mt: 0.5 }}>
          <Button id="expandTreeButton" size="small" variant="outlined" onClick={() => setAll(false)}><Message id="ExpandTree" /></Button>
          <Button id="collapseTreeButton" size="small" variant="outlined" onClick={() => setAll(true)}><Message id="CollapseTree" /></Button>
        </Box>
      </FormControl>
      <AutoRefreshIntervalSetting />
    </Box>
  );
}
