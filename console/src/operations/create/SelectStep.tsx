// Select step: the server and, from that server's kit list, the recovery kit.
import Box from '@mui/material/Box';
import FormControl from '@mui/material/FormControl';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import { useEffect, useMemo, useRef } from 'react';
import { clearAllFormError, clearError } from '../../core/notifications/notificationsSlice';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { kitListSelector, systemsSelector } from '../../core/store/qv/qvSelectors';
import { fetchKitList } from '../../core/store/qv/qvThunks';
import { FormRow } from '../actions/FormRow';
import { createFormKitSelector, createFormServerSelector } from '../kitform/accessors';
import { isKitChosen, kitOptionId, kitStillOffered, offeredKits } from './wizardRules';

export function SelectStep() {
  const dispatch = useAppDispatch();
  const servers = useAppSelector(systemsSelector);
  const server = useAppSelector(createFormServerSelector);
  const kit = useAppSelector(createFormKitSelector);
  const types = useAppSelector(kitListSelector)[server]?.types;
  const kits = useMemo(() => offeredKits(types), [types]);
  const setForm = (change: Parameters<typeof uiActions.setResourceCreateForm>[0]) => dispatch(uiActions.setResourceCreateForm(change));

  useEffect(() => {
    dispatch(clearError());
    dispatch(clearAllFormError());
  }, [dispatch]);

  // Without a chosen server the first signed-in one is taken.
  useEffect(() => {
    if (!server && servers.length > 0) setForm({ server: servers[0].name });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, servers]);

  useEffect(() => {
    if (!server) return;
    dispatch(clearError());
    dispatch(clearAllFormError());
    void dispatch(fetchKitList(server));
  }, [dispatch, server]);

  // A newly arrived list that no longer offers the chosen kit empties the choice.
  const lastTypes = useRef(types);
  useEffect(() => {
    if (types === lastTypes.current) return;
    lastTypes.current = types;
    if (kit.kit_name && !kitStillOffered(kit, types)) setForm({ recoveryKit: {} });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [types]);

  const serverNames = servers.map((s) => s.name);
  const chosenKitName = isKitChosen(kit) && kits.some((k) => k.kit_name === kit.kit_name) ? kit.kit_name : '';
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <FormRow labelKey="Server">
        <FormControl size="small" fullWidth>
          <Select
            id="CreateResourceSelectServer"
            labelId="ServerLabel"
            value={serverNames.includes(server) ? server : ''}
            onChange={(event) => setForm({ server: String(event.target.value) })}
            displayEmpty
          >
            {serverNames.map((name) => <MenuItem key={name} value={name}>{name}</MenuItem>)}
          </Select>
        </FormControl>
      </FormRow>
      <FormRow labelKey="RecoveryKit">
        <FormControl size="small" fullWidth>
          <Select
            id="CreateResourceSelectRecoveryKit"
            labelId="RecoveryKitLabel"
            value={chosenKitName ?? ''}
            onChange={(event) => {
              const chosen = kits.find((k) => k.kit_name === event.target.value);
              if (chosen) setForm({ recoveryKit: { ...chosen } });
            }}
            displayEmpty
          >
            {kits.map((entry) => (
              <MenuItem key={entry.kit_name} id={kitOptionId(entry.kit_name!)} value={entry.kit_name}>{entry.kit_name}</MenuItem>
            ))}
          </Select>
        </FormControl>
      </FormRow>
    </Box>
  );
}
