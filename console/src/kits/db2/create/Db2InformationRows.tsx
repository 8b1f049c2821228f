// The instance facts the node gave with the last validation, under the confirm summary.
import { useAppSelector } from '../../../core/store/hooks';
import { createValidationResultSelector } from '../../../operations/kitform/accessors';
import { SummaryLine } from '../../shape';
import { DB2_INFORMATION_ROWS, db2InformationValues } from '../db2Rules';

export function Db2InformationRows() {
  const result = useAppSelector(createValidationResultSelector);
  const values = db2InformationValues(result as unknown as Parameters<typeof db2InformationValues>[0]);
  return (
    <>
      {DB2_INFORMATION_ROWS.map(({ labelKey }) => (
        <SummaryLine key={labelKey} labelKey={labelKey} id={`db2Confirm_${labelKey}`} value={values[labelKey]} />
      ))}
    </>
  );
}
